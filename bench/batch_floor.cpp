// The batch floor: reads each line of standard input and answers it with a fixed line, with the
// same buffered streams a batch converter can use. No converter can answer a line faster.

#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << "26 Messidor II\n";
}

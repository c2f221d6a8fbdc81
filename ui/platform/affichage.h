#pragma once

#include <functional>

// Runs `creer`, which makes Qt's application object. Where Qt finds no display to open windows
// on, it says so in English and aborts; this says so in French on standard error instead, in
// the name of `programme`, and ends the program with status 1.
void CreerOuQuitter(const char* programme, const std::function<void()>& creer);

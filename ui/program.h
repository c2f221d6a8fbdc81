#pragma once

// Creates the program's five windows, hidden, the converter window first.
void CreateForms();

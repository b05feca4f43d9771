// Drives the modal solution window from a test: clicks the button that opens it, runs the test's
// code inside the window's modal loop and closes it again with Esc.
#pragma once

#include "app/xzusatzbild2.h"

#include <QPushButton>
#include <functional>

// Clicks `button`; once the solution window is the active modal window, runs `inside` on it and
// closes it with Esc. False if the window never opened.
bool InsideSolutionWindow(QPushButton* button, const std::function<void(Tzusatzbild2&)>& inside);

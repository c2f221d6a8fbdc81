#pragma once

class QWidget;

// Once `window` has painted for the first time, writes "shown rss_kb=N anon_kb=M" on standard
// output and ends the program: the moment start-up is over for a user.
void ReportWhenShown(QWidget* window);

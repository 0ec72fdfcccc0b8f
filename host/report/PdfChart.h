#pragma once

#include "host/report/History.h"

#include <vector>

typedef struct _cairo cairo_t;

struct PdfRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The progress chart of the report as vector graphics in the box (points): the score of each
// training that counts as a blue line with round markers on the left axis (%), the level it
// ended at as orange steps with square markers on the right axis, dates below, a legend above.
// With fewer than two such trainings it says so instead. The trainings come oldest first.
void drawProgressChart(cairo_t* cr, const PdfRect& box, const std::vector<TrainingSummary>& trainings);

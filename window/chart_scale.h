#pragma once
// The round scales of the windows' charts, shared by the hold-up and the life chart.

class QValueAxis;

namespace cap {

// Sets the axis from 0 up to a round top at or above the value, in steps of 1, 2 or 5 times
// a power of ten, with at most six steps. Only a scale that differs is set: each change of
// an axis lays the whole chart out again, which costs more than all the rest of a plot.
void SetRoundScale(QValueAxis* axis, double value);

} // namespace cap

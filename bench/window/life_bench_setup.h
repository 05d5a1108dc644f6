#pragma once
// Shared by the benchmarks that open the life analysis: the large cell, and a profile of ten
// rows that it lives through below its rated voltage.

namespace cap {
class Form1;
class FormLife;
} // namespace cap

namespace cap::test {

inline constexpr int kBenchProfileRows = 10;

// The large cell rated 3000 h at 85 °C, the unit F chosen by its option, with 60 A of ripple.
void ChooseLargeCell(Form1& window);

// Ten conditions from 25 °C to 79 °C, 10 % each, below the rated voltage.
void FillTenRowProfile(FormLife& life);

} // namespace cap::test

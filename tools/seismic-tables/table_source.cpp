/*
 * Renders the tables as C++ source text. A shared header with the include and the opening of
 * namespace kelvo comes first. Next comes one brace-initialized aggregate per table, with comments
 * naming the modulus, the depth ratio, the coefficient and Rw. A footer closes the namespace.
 * Every value goes through number, so both tables use one format.
 */
#include "table_source.h"

#include <cstdio>
#include <sstream>

namespace kelvo::seismic_tables {
namespace {

// Ten significant digits: the published values come out as published, the computed ones far
// below the accuracy of the charts.
std::string number(double value)
{
    char text[32];
    // %.10g drops trailing zeros: 0.1 prints as 0.1, 1.0 / 3 as 0.3333333333, 5 as 5. Each is
    // valid as a double initializer, and 32 characters hold any such output.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

template <std::size_t N> std::string list(const std::array<double, N>& values)
{
    std::string text = "{";
    for (std::size_t i = 0; i < N; ++i)
        text += (i == 0 ? "" : ", ") + number(values[i]);
    return text + "}";
}

// The header leaves namespace kelvo open, so each source must end with footer.
const char* header =
    "// Written by tools/seismic-tables: the published values of the simplified method\n"
    "// where there are some, every other cell computed from the reservoir theory\n"
    "// behind them. Rerun the generator instead of editing; tests/tools/\n"
    "// seismic_tables_test.cpp checks that the two agree.\n"
    "\n"
    "#include \"seismic/coefficient_table_data.h\"\n"
    "\n"
    "// clang-format off\n"
    "namespace kelvo {\n"
    "\n";

const char* footer = "\n} // namespace kelvo\n// clang-format on\n";

} // namespace

std::string reservoirTableSource(const ReservoirTable& table)
{
    std::ostringstream out;
    out << header
        << "// [modulus][depth ratio]: the quartics in alpha of Rr and of xi_r, (e4, e3, e2, e1, "
           "e0).\n"
        << "const ReservoirTable reservoirInteractionTable = {{\n";
    for (std::size_t m = 0; m < table.size(); ++m) {
        // The modulus is printed in millions of psi in the comment only.
        out << "    // " << number(reservoirModuli[m] / 1e6) << " million psi\n    {{\n";
        for (std::size_t r = 0; r < table[m].size(); ++r) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", reservoirRatio(r));
            out << "        {" << list(table[m][r].periodRatio) << ", "
                << list(table[m][r].addedDamping) << "}, // " << ratio << "\n";
        }
        out << "    }},\n";
    }
    out << "}};\n" << footer;
    return out.str();
}

std::string pressureTableSource(const PressureTable& table)
{
    std::ostringstream out;
    out << header
        << "// One block per coefficient c0 to c7; inside a block the rows of pressureRows.\n"
        << "const PressureTable pressureCoefficientTable = {{\n";
    for (std::size_t k = 0; k < table.size(); ++k) {
        out << "    // c" << k << "\n    {\n";
        for (const PressureRow& row : pressureRows) {
            out << "        // alpha = " << number(row.alpha) << "\n";
            // Entries are printed in pressureRows order at row.first + i, the same indices that
            // pressureEntries gives.
            for (std::size_t i = 0; i < row.count; ++i)
                out << "        " << number(table[k][row.first + i])
                    << ", // Rw = " << number(row.grid[i]) << "\n";
        }
        out << "    },\n";
    }
    out << "}};\n" << footer;
    return out.str();
}

} // namespace kelvo::seismic_tables

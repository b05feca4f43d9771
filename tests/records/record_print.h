// Readable failures for records.
#pragma once

#include "play/records.h"

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup and prints it when a comparison
// fails.
inline void PrintTo(const FigureRecord& r, std::ostream* os)
{
    *os << "{" << r.Solved << " solves, " << r.BestMs << " ms, " << (r.BestWithoutHelp ? "without" : "with")
        << " help}";
}

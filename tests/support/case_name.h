// Names of table-driven test cases: each row of a case table carries a `name` in words, which
// becomes the test's name (letters and digits, the rest as '_') and what gtest prints for it.
#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

inline std::string CaseName(std::string words)
{
    for (char& c : words)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return words;
}

// For INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(Cases), NameOfCase()).
struct NameOfCase {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return CaseName(info.param.name);
    }
};

// SPDX-License-Identifier: MIT
// The batch and edge inputs, generated the same way on every build.
#include "plan_inputs.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Park and Miller's minimal standard generator, from a fixed seed.
class park_miller {
public:
    std::uint64_t next(std::uint64_t modulus)
    {
        seed_ = seed_ * 16807 % 2147483647;
        return seed_ % modulus;
    }

private:
    std::uint64_t seed_ = 20261215;
};

// A decimal below modulus / 10^places, written with exactly `places` digits after the point.
std::string decimal(park_miller& random, std::uint64_t modulus, int places)
{
    std::uint64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const std::uint64_t value = random.next(modulus);
    std::string fraction = std::to_string(value % scale);
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    return std::to_string(value / scale) + "." + fraction;
}

// Each answer's range and decimal places, in the order of the questions.
struct answer_range {
    std::uint64_t modulus;
    int places;
};
constexpr std::array<answer_range, 7> ordinary_ranges = {
    {{4000, 2}, {50000, 1}, {800, 2}, {1200, 2}, {600, 1}, {10000, 2}, {6000, 2}}};

constexpr std::array<const char*, batch_overflowing_plans> overflowing_plans = {
    "5 1e20 1e20 1e20 2 20 25", "1e30 1e30 1e30 1 0 0 1",   "0 1e20 1e19 0.1 0 0 1",
    "2 1.5e38 2.5 1 0 0 25",    "1 1 1 1 3e38 1e308 1e308", "-1e20 1e20 1e20 1 0 1 1",
    "3e38 3e38 1 1 0 0 0",      "1 1.3e38 2.6 1 0 0 1e300",
};

constexpr std::array<const char*, 19> edge_answers = {
    "5 30 1e40 4 2 20 25 n",
    "5 30 3 4 1e40 20 25 n",
    "5 1e40 3 4 2 20 25 n",
    "-1e40 30 3 4 2 20 25 n",
    "5 30 3 4 2 1e309 25 n",
    "5 30 3 4 2 20 -1e309 n",
    "5abc 30 3 4 2 20 25 n",
    "5x 30 5F 4 12p3 20 25 n",
    "5 30 3i 4 2n 20 25 n",
    "0x10 30 3 4 2 20 25 n",
    "inf 30 3 4 2 20 25 n",
    "5 nan 3 4 2 20 25 n",
    "5 1e-50 3 4 2 1e-400 25 n",
    "5 30 3 4 2 20 25e n",
    "5 30 3 4 2 20 25",
    "16777217 30 3 4 2 20 9007199254740993 n",
    "7.1e-46 30 3 4 2 20 25 n",
    "7e-46 30 3 4 2 20 25 n",
    "1e-45 30 3 4 2 4.9406564584124654e-324 2.4703282292062328e-324 n",
};

// The decimal digits of m * 5^k: those of the number m / 2^k, which for an odd m lies halfway
// between two neighbours of a precision with k places to spare.
std::string tie_digits(std::uint64_t m, int k)
{
    std::vector<int> digits;  // least significant first
    for (; m > 0; m /= 10)
        digits.push_back(static_cast<int>(m % 10));
    for (int j = 0; j < k; ++j) {
        int carry = 0;
        for (int& digit : digits) {
            const int product = digit * 5 + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10)
            digits.push_back(carry % 10);
    }
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text += static_cast<char>('0' + *digit);
    return text;
}

using answers_maker = std::string (*)();

// Answers as long as a library may cut short: the longest ties of single and double precision
// (113 and 768 digits), a tie tipped by the first digit past the 768 kept though a zero
// follows, a million digits, and many digits times a power of ten far out of range.
constexpr std::array<answers_maker, 5> long_answers = {
    [] { return tie_digits(33554431, 150) + "e-150 30 3 4 2 20 25 n"; },
    [] { return "5 30 3 4 2 " + tie_digits(18014398509481983, 1075) + "e-1075 25 n"; },
    [] { return "16777217." + std::string(760, '0') + "10 30 3 4 2 20 25 n"; },
    [] {
        const std::string million_zeros(1000000, '0');
        return "5." + million_zeros + "1 30 3 4 2 20 9007199254740993." + million_zeros + "1 n";
    },
    [] { return "0." + std::string(800, '1') + "e-99999999999999 30 3 4 2 20 25 n"; },
};

// Names an input by kind and place, from 1.
std::string input_name(const std::string& kind, std::size_t place)
{
    return kind + std::to_string(place + 1);
}

}  // namespace

std::string batch_input(int ordinary_plans)
{
    std::string input;
    for (const char* plan : overflowing_plans)
        input += std::string(plan) + " y\n";
    park_miller random;
    for (int round = 1; round <= ordinary_plans; ++round) {
        for (const answer_range& range : ordinary_ranges)
            input += decimal(random, range.modulus, range.places) + " ";
        input += round < ordinary_plans ? "y\n" : "n\n";
    }
    return input;
}

std::vector<named_input> edge_inputs()
{
    std::vector<named_input> inputs;
    for (std::size_t i = 0; i < edge_answers.size(); ++i)
        inputs.push_back(
            {input_name("edge_", i), [i] { return std::string(edge_answers[i]) + "\n"; }});
    for (std::size_t i = 0; i < long_answers.size(); ++i)
        inputs.push_back({input_name("long_", i), [i] { return long_answers[i]() + "\n"; }});
    return inputs;
}

// SPDX-License-Identifier: MIT
// The floor for a batch of rounds: the bytes tallowick writes for each round, with only
// the work a round cannot do without. Output goes through one 64 KiB buffer flushed only
// before a read(2) and at exit; answers come from a read(2) buffer and are parsed with
// strtof; each round sets the numeric locale and makes a fresh grouping facet.
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <unistd.h>

#include "console/group_thousands.h"
#include "dialogue_loop.h"

namespace {

// What tallowick writes for one typical round; every round of the batch writes it.
std::string bytes_of_one_round()
{
    std::istringstream in("5 30 3 4 2 20 25 n");
    std::ostringstream out;
    run_dialogue(in, out);
    return out.str();
}

char output_buffer[65536];
std::size_t output_used = 0;

void flush_output()
{
    for (std::size_t done = 0; done < output_used;) {
        const ssize_t written = write(STDOUT_FILENO, output_buffer + done, output_used - done);
        if (written <= 0)
            std::exit(1);
        done += static_cast<std::size_t>(written);
    }
    output_used = 0;
}

void put(const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        if (output_used == sizeof output_buffer)
            flush_output();
        const std::size_t part = std::min(bytes.size() - done, sizeof output_buffer - output_used);
        bytes.copy(output_buffer + output_used, part, done);
        output_used += part;
        done += part;
    }
}

char input_buffer[65536];
std::size_t input_next = 0;
std::size_t input_end = 0;

int next_char()
{
    if (input_next == input_end) {
        flush_output();
        const ssize_t got = read(STDIN_FILENO, input_buffer, sizeof input_buffer);
        if (got <= 0)
            return EOF;
        input_next = 0;
        input_end = static_cast<std::size_t>(got);
    }
    return static_cast<unsigned char>(input_buffer[input_next++]);
}

int next_non_blank()
{
    int c = next_char();
    while (c != EOF && std::isspace(c))
        c = next_char();
    return c;
}

float next_answer()
{
    char token[64];
    std::size_t length = 0;
    for (int c = next_non_blank(); c != EOF && !std::isspace(c) && length + 1 < sizeof token;
         c = next_char())
        token[length++] = static_cast<char>(c);
    token[length] = '\0';
    return std::strtof(token, nullptr);
}

}  // namespace

int main()
{
    const std::string round = bytes_of_one_round();
    float sum = 0;
    int reply = 'y';
    while (reply == 'y' || reply == 'Y') {
        std::setlocale(LC_NUMERIC, "");
        const std::locale grouped(std::locale(), new group_thousands);
        for (int answer = 0; answer < 7; ++answer)
            sum += next_answer();
        put(round);
        reply = next_non_blank();
    }
    flush_output();
    return sum < 0;
}

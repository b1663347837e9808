// SPDX-License-Identifier: MIT
// tallowick: plans the drinks for a party, on standard input and output.
#include <istream>
#include <ostream>
#include <unistd.h>

#include "console/descriptor_input.h"
#include "console/descriptor_output.h"
#include "dialogue_loop.h"

int main()
{
    // Output waits in a buffer until the program is about to wait for input,
    // so a batch of answers costs a few large writes, not several per round.
    descriptor_output output_buffer(STDOUT_FILENO);
    std::ostream out(&output_buffer);
    descriptor_input input_buffer(STDIN_FILENO, out);
    std::istream in(&input_buffer);
    const int status = run_dialogue(in, out);
    return output_buffer.close() ? status : 1;
}

// SPDX-License-Identifier: MIT
// The dialogue run over descriptors through the program's own stream buffers.
#include "descriptor_dialogue.h"

#include <istream>
#include <ostream>

#include "console/descriptor_input.h"
#include "console/descriptor_output.h"
#include "dialogue_loop.h"

int run_dialogue_on_descriptors(int input_fd, int output_fd)
{
    // Output waits in a buffer until the program is about to wait for input,
    // so a batch of answers costs a few large writes, not several per round.
    descriptor_output output_buffer(output_fd);
    std::ostream out(&output_buffer);
    descriptor_input input_buffer(input_fd, out);
    std::istream in(&input_buffer);
    const int status = run_dialogue(in, out);
    return output_buffer.close() ? status : 1;
}

// SPDX-License-Identifier: MIT
// tallowick: plans the drinks for a party, on standard input and output.
#include <unistd.h>

#include "descriptor_dialogue.h"

int main()
{
    return run_dialogue_on_descriptors(STDIN_FILENO, STDOUT_FILENO);
}

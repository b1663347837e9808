// Writes the welcome line, the banner and the introduction.
#include "console/greeting.h"

#include "console/styles.h"

// Drawn once with figlet's slant font; trailing blanks keep the rows one width.
const std::string_view banner =
    "\n"
    "  ______      ____              _      __  \n"
    " /_  __/___ _/ / /___ _      __(_)____/ /__\n"
    "  / / / __ `/ / / __ \\ | /| / / / ___/ //_/\n"
    " / / / /_/ / / / /_/ / |/ |/ / / /__/ ,<   \n"
    "/_/  \\__,_/_/_/\\____/|__/|__/_/\\___/_/|_|  \n"
    "        ";

void write_greeting(std::ostream& out)
{
    out << "\n\n"
        << green_bold << "Welcome to the ..."
        << magenta_bold << banner << '\n'
        << '\n'
        << white_bold << "Let's calculate your evening beer requirements...\n"
        << "Note: 1 required case will be subtracted for each bottle purchased.\n";
}

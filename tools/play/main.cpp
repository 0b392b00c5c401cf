/*
 * Hands the command line to `Headless::Main` and returns its result as the exit code.
 */
#include "tools/play/Commands.h"

int main(int count, char** arguments) {
    return Headless::Main(count, arguments);
}

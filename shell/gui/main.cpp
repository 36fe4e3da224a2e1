// quorva: the Quorvane desktop program.
#include "shell/gui/StartUp.h"

int main(int argc, char** argv) {
    return quorvane::RunQuorva(argc, argv);
}

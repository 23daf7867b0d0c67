// Links what the headers pull in; the frame's libraries load with it.
#include "ZEMApplicationFrame.h"

int main() { return ZEMApplicationFrame::GetFrame() == nullptr ? 0 : 1; }

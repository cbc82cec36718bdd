// NaturalOrientation has no behaviour; its one operation is inline in the header.
#include "shell/natural_orientation.h"

// Built as a file of one layer that includes a header of the layer above it, which the layer must not find.
#include PIPWICK_HEADER_ABOVE

// The program of a layer linked whole on its own: it links only when the
// layer uses nothing above it.
int main() { return 0; }

// Entry of the dralip program.
int main(int, char**) { return 0; }

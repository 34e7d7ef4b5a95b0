// Entry of the zur program.
int main(int, char**) { return 0; }

// Entry of the virmon program.
int main(int, char**) { return 0; }

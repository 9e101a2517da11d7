// The tarvo executable.
int main()
{
    return 0;
}

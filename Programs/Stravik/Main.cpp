#include <cstdio>

int main()
{
    std::printf("Stravik: nothing to run yet\n");
    return 0;
}

/*
 * Starts GoogleMock, and GoogleTest with it, and returns the tests' result.
 */
#include <gmock/gmock.h>

int main(int i_Count, char** i_Arguments)
{
    testing::InitGoogleMock(&i_Count, i_Arguments);
    return RUN_ALL_TESTS();
}

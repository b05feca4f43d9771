/* bare-process: a plain C program that starts and ends, the floor of every whole-process line. */
int main(void)
{
    return 0;
}

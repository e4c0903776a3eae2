// The time of a whole process, start-up included, as a user of the command
// line meets it: runs one command line N times (output to /dev/null) and
// prints the median, the mean and the fastest run in microseconds.
//   bench_proces_start N COMMAND [ARGUMENT...]
// bench/proces_start.sh runs it for the batch solver and the peers.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int n = std::max(1, std::atoi(argv[1]));
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
    std::vector<double> tijden;
    int status = 0;
    for (int i = 0; i < n; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[2], &acties, nullptr, argv + 2, environ) != 0) {
            std::perror(argv[2]);
            return 2;
        }
        waitpid(pid, &status, 0);
        tijden.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    posix_spawn_file_actions_destroy(&acties);
    std::sort(tijden.begin(), tijden.end());
    const double gemiddeld = std::accumulate(tijden.begin(), tijden.end(), 0.0) / n;
    std::printf("%.0f %.0f %.0f %d\n", tijden[tijden.size() / 2], gemiddeld, tijden.front(),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}

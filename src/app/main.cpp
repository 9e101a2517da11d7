// The tarvo executable: reads the command line and runs the game, mapping failures to exit codes.
#include "app/Application.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // One heap for every thread: the start-up's painting and sound workers would otherwise each
    // keep a heap of their own, holding memory they freed that the game never uses again.
    mallopt(M_ARENA_MAX, 1);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    tarvo::Options options;
    try {
        options = tarvo::ParseCommandLine(args);
    } catch (const tarvo::UsageError& error) {
        std::cerr << "tarvo: " << error.what() << "\nTry 'tarvo --help' for more information.\n";
        return 2;
    }
    if (options.help) {
        std::cout << tarvo::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "tarvo " << TARVO_VERSION << "\n";
        return 0;
    }
    try {
        tarvo::Application application(options);
        return application.Run();
    } catch (const tarvo::UsageError& error) {
        std::cerr << "tarvo: " << error.what() << "\n";
        return 2;
    } catch (const engine::InputScriptError& error) {
        std::cerr << "tarvo: input script " << options.inputFile->string() << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tarvo: error: " << error.what() << "\n";
        return 1;
    }
}

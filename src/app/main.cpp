// The tarvo executable: reads the command line and runs the game, mapping failures to exit codes.
#include "app/Application.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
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

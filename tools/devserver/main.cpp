// The development server: the web services, the gate and the game server of one small world, on 127.0.0.1 only.
#include <csignal>
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "devserver/game_server.h"
#include "devserver/web_services.h"

namespace {

// The signal handler writes this and main's waiting loop reads it, so it has the one plain type
// that a handler may portably store to, and volatile makes the loop read it afresh each time
// round.
volatile std::sig_atomic_t gStop = 0;

// Little else is allowed in a handler, so it just sets the flag; the servers are taken down by
// main itself.
void OnSignal(int) { gStop = 1; }

}  // namespace

// The try spans the whole body, so an exception from setting up either server first destroys what
// was already built and then ends in the handler below, with exit status 1.
int main(int argc, char** argv) try {
    // An option that is not given leaves its field as the struct initialises it.
    devserver::WebOptions web;
    devserver::GameOptions game;
    std::string portsFile;

    CLI::App app("Serves the client's start-up documents, patch, accounts, gate and game world on 127.0.0.1.");
    app.add_option("--patch", web.patchFolder, "The server/ folder that pack wrote");
    app.add_option("--web-port", web.port, "The port of the web services and the control interface (0: a free one)");
    app.add_option("--gate-port", game.gatePort, "The gate's port (0: a free one)");
    app.add_option("--game-port", game.gamePort, "The game server's port (0: a free one)");
    app.add_option("--bots", game.bots, "Other players that walk about the village");
    app.add_option("--skills", game.skills,
                   "The world's skill table (tables/skill_main.xml), which casts are checked against");
    app.add_option("--npcs", game.npcs,
                   "The world's NPC table (tables/npc.xml), from whose reaches the square's crate and bench are used");
    app.add_option("--turn-line-seconds", game.turnLineSeconds,
                   "Seconds at least between two lines that tell of a dusk or a dawn (0: every one)")
        ->capture_default_str();
    app.add_option("--day-length", game.dayLength, "Seconds of a day and its night in the village (0: always day)")
        ->capture_default_str();
    app.add_option("--fade-seconds", game.fadeSeconds,
                   "Seconds over which the clients draw a dusk or a dawn (their \"DayNightDuringTime\")")
        ->capture_default_str();
    app.add_option("--app-version", web.appVersion, "The application version that the documents are served for")
        ->capture_default_str();
    app.add_option("--signing-key", web.signingKey, "The key that signs web requests")->capture_default_str();
    app.add_option("--heartbeat", web.heartbeat, "Seconds between the client's heartbeats")->capture_default_str();
    app.add_option("--timeout-beat", web.timeoutBeat, "Seconds more that the client waits for a heartbeat's answer")
        ->capture_default_str();
    app.add_option("--reconnect-interval", web.reconnectInterval, "Seconds between the client's tries to connect again")
        ->capture_default_str();
    app.add_flag("--trace", web.trace, "Have the clients trace what they do into their logs");
    app.add_option("--ports-file", portsFile, "Also write the ports there, as JSON, once they are open");
    // Returns from main on a bad option, and on --help with status 0, before any server is built.
    CLI11_PARSE(app, argc, argv);

    devserver::WebServices services(web);
    // Holds `services` by reference, so `services` is declared before the server and destroyed
    // after it. It must be set before the next line, which copies the options.
    game.isAccount = [&](const std::string& account) { return services.IsAccount(account); };
    devserver::GameServer server(game);
    services.Attach(server);

    // The ports come from the running servers because an option of 0 means that a free one was
    // picked.
    std::printf("web http://127.0.0.1:%d/\ngate 127.0.0.1 %d\ngame 127.0.0.1 %d\n", services.Port(), server.GatePort(),
                server.GamePort());
    // Into a pipe, stdout is buffered in full, and the process now waits: unflushed, a parent
    // reading the ports would get nothing until the exit.
    std::fflush(stdout);
    if (!portsFile.empty()) {
        const std::string temporary = portsFile + ".new";
        // The unnamed stream closes at the end of this statement, so the text is whole before the
        // rename puts it in place; whoever polls for the file never reads half of it.
        std::ofstream(temporary) << "{\"web\": " << services.Port() << ", \"gate\": " << server.GatePort()
                                 << ", \"game\": " << server.GamePort() << "}\n";
        std::rename(temporary.c_str(), portsFile.c_str());
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!gStop) pause();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: devserver: %s\n", error.what());
    return 1;
}

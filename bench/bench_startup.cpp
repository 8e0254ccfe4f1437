// Start-up benchmark: how long the real program takes from launch until its
// main window is mapped, and its peak memory, next to a bare Qt window with a
// menu bar, a toolbar and a status bar that this benchmark builds itself.
//
//   xvfb-run -a build/bench/bench_startup [path/to/tablorama] [rounds]
//
// Each round launches a process, waits for its first window to be mapped on
// the X server, then asks that window to close (as its close box would) and
// reads the process's peak resident memory when it has ended.

#include "Median.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The launched processes inherit this environment, DISPLAY included, so they open their windows on
// the same X server that XServer listens to.
extern char** environ;

namespace {

// Runs in the child process that main starts with --bare. It returns when the window has closed,
// since Qt quits its event loop after the last window goes, and the exit code is the 0 that Launch
// checks for.
int RunBareWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Fichier"));
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Outils"));
    for (int i = 0; i < 7; ++i) {
        QAction* action = file->addAction(QStringLiteral("Commande %1").arg(i));
        action->setIcon(window.style()->standardIcon(QStyle::StandardPixmap(QStyle::SP_DirOpenIcon + i)));
        toolBar->addAction(action);
    }
    window.statusBar()->showMessage(QStringLiteral("Prêt"));
    window.resize(536, 375);
    window.show();
    return application.exec();
}

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

class XServer {
public:
    // A null display name makes xcb read DISPLAY. xcb_connect returns an object even when it
    // fails, so the failure shows only through xcb_connection_has_error.
    XServer() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "no X server: run under xvfb-run -a\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // On the root window this mask reports the mapping of its direct children, whichever
        // client owns them. A window opened by another program during a launch would therefore be
        // taken for the one awaited.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        xcb_flush(connection_);
    }
    ~XServer() { xcb_disconnect(connection_); }

    // Blocks until a window is mapped, and returns 0 only once the connection has failed. Events
    // of other types that the same mask brings, such as creations and moves, are dropped on the
    // way.
    xcb_window_t WaitForMappedWindow()
    {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            // The top bit of the type marks an event sent by another client; masking it off leaves
            // the event's code. Both values are copied out before the event is freed.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped)
                return window;
        }
        return 0;
    }

    // Sends the message a window manager sends for the close box, so the program ends by its
    // normal path and with its own exit code. With an empty event mask, the server delivers it to
    // the client that created the window.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    // Discards what earlier launches left in the queue without blocking. A leftover map event
    // would end the next wait at once and give a start-up time near zero.
    void DrainEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        // The 0 asks the server to create the atom if no client has yet. Waiting for the reply
        // makes a round trip, done once in the constructor and so outside the timed span.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t deleteWindow_ = 0;
};

// Runs one process from launch to end, so two launches never overlap. The command is taken by
// value because the argument array points into its strings, which must live until the spawn.
Sample Launch(XServer& server, std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& part : command)
        arguments.push_back(part.data());
    arguments.push_back(nullptr);

    server.DrainEvents();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        std::perror(arguments[0]);
        std::exit(2);
    }
    const xcb_window_t window = server.WaitForMappedWindow();
    const auto shown = std::chrono::steady_clock::now();
    server.Close(window);

    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, where getrusage would give the largest peak among
    // all children ended so far. On Linux ru_maxrss is in kilobytes.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s did not end with 0\n", arguments[0]);
    return {std::chrono::duration<double, std::milli>(shown - start).count(), usage.ru_maxrss};
}

// Prints one line for the samples and hands both medians back through the references, for main to
// compute the ratios. A single slow launch hardly moves a median.
void Report(const char* name, const std::vector<Sample>& samples, double& milliseconds, double& megabytes)
{
    std::vector<double> times;
    std::vector<long> peaks;
    for (const Sample& sample : samples) {
        times.push_back(sample.milliseconds);
        peaks.push_back(sample.peakKilobytes);
    }
    milliseconds = Median(times);
    megabytes = double(Median(peaks)) / 1024.0;
    std::printf("%-22s start-up %7.1f ms   peak memory %6.1f MB   (median of %zu)\n", name, milliseconds, megabytes,
                samples.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // The benchmark is its own reference program, so this test comes before the first argument is
    // read as a path.
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return RunBareWindow(argc, argv);

    std::string self = argv[0];
    // The default path is relative to the benchmark's own folder: build/bench/bench_startup gives
    // build/bench/../tablorama.
    std::string program = argc > 1 ? argv[1] : self.substr(0, self.rfind('/') + 1) + "../tablorama";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;

    XServer server;
    std::vector<Sample> tablorama, bare;
    Launch(server, {program});  // warms the file cache
    // The two programs alternate, so a change in the machine's load during the run weighs on both
    // alike.
    for (int i = 0; i < rounds; ++i) {
        tablorama.push_back(Launch(server, {program}));
        bare.push_back(Launch(server, {self, "--bare"}));
    }
    double programTime, programMemory, bareTime, bareMemory;
    Report("tablorama", tablorama, programTime, programMemory);
    Report("bare Qt main window", bare, bareTime, bareMemory);
    std::printf("ratio                  start-up %7.2f x     peak memory %6.2f x     (goal: 1.25 x or less)\n",
                programTime / bareTime, programMemory / bareMemory);
    return 0;
}

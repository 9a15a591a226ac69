// kelo-screenshots: pictures of every screen, in both languages and themes and
// at several window sizes, for looking the program over. Run it on a display of
// its own (scripts/screenshots starts one, and a server to sign in to).
#include "screen_tour.h"

#include "platform/time/clock.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStyleFactory>
#include <QTextStream>

// Reads the options, then tours the screens once for each pair of language and theme. Exits with 0
// when every run succeeded, 1 when one failed and 2 when the options cannot be used.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Qt derives the default places of settings and data from these two names, so they are set
    // before anything could ask for them.
    QApplication::setOrganizationName(QStringLiteral("Kelo"));
    QApplication::setApplicationName(QStringLiteral("KELO POS screenshots"));
    // The program's own version, which the general settings show.
    QApplication::setApplicationVersion(QStringLiteral(KELO_VERSION));
    // A fixed style keeps the pictures from changing with the desktop they are taken on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A screen is pictured once it stops changing: the program's fades and
    // pauses run at a tenth of their length, and the text cursor does not blink.
    Clock::setTimeScale(0.1);
    QApplication::setCursorFlashTime(0);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Takes a picture of every screen."));
    options.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Server address."),
                                    QStringLiteral("url"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User who signs in."),
                                  QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("The user's password."),
                                      QStringLiteral("password"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("folder"), QStringLiteral("screenshots"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Comma-separated stops (login, home, ...)."),
                                  QStringLiteral("stops"));
    const QCommandLineOption languages(QStringLiteral("languages"), QStringLiteral("en,es"),
                                       QStringLiteral("codes"), QStringLiteral("en,es"));
    const QCommandLineOption themes(QStringLiteral("themes"), QStringLiteral("light,dark"),
                                    QStringLiteral("themes"), QStringLiteral("light,dark"));
    const QCommandLineOption sizes(
        QStringLiteral("sizes"), QStringLiteral("Window sizes, e.g. 1280x800,400x800."),
        QStringLiteral("sizes"), QStringLiteral("1280x800,1024x768,400x800"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Lists the stops."));
    options.addOptions({server, user, password, out, only, languages, themes, sizes, list});
    // Ends the program itself on --help or an unknown option, so the code below sees only a line
    // that could be parsed.
    options.process(app);

    // Comes before the check for server and user, so the stops can be listed without either.
    if (options.isSet(list)) {
        QTextStream listing(stdout);
        listing << "login\n";
        for (const ScreenTour::Stop &stop : ScreenTour::stops())
            listing << stop.name << '\t' << stop.location << '\n';
        return 0;
    }
    if (!options.isSet(server) || !options.isSet(user) || !options.isSet(password)) {
        QTextStream(stderr) << "--server, --user and --password are needed\n";
        return 2;
    }

    // The two empty lists, the chosen stops and the window sizes, are filled from the options
    // below.
    ScreenTour::Settings settings{options.value(server),
                                  options.value(user),
                                  options.value(password),
                                  options.value(out),
                                  {},
                                  {}};
    // Without --only the list of chosen stops stays empty.
    if (options.isSet(only))
        settings.only = options.value(only).split(u',', Qt::SkipEmptyParts);
    for (const QString &size : options.value(sizes).split(u',', Qt::SkipEmptyParts)) {
        const QStringList sides = size.split(u'x');
        // value() gives an empty text for a missing side, which reads as 0, so this line needs no
        // check first: "1280" becomes 1280 by 0 and is refused below as empty.
        const QSize parsed(sides.value(0).toInt(), sides.value(1).toInt());
        // The count is checked as well because "1280x800x2" would otherwise pass as 1280 by 800.
        if (sides.size() != 2 || parsed.isEmpty()) {
            QTextStream(stderr) << "not a size: " << size << '\n';
            return 2;
        }
        settings.sizes.append(parsed);
    }
    // Makes missing parent folders too, and leaves a folder that exists as it is.
    QDir().mkpath(settings.outFolder);

    ScreenTour tour(settings);
    bool ok = true;
    for (const QString &language : options.value(languages).split(u',', Qt::SkipEmptyParts)) {
        // run() stands before `ok`, so a failed run does not keep the later ones from being made;
        // the other way round, && would skip them. With the default options this makes four runs,
        // two languages by two themes.
        for (const QString &theme : options.value(themes).split(u',', Qt::SkipEmptyParts))
            ok = tour.run(language, theme) && ok;
    }
    return ok ? 0 : 1;
}

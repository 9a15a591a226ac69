#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away PostgreSQL server for the demo server's tests: a cluster made
// by initdb in a temporary folder, listening on 127.0.0.1 on a free port with
// trust sign-in, stopped and removed when the object goes. As root (initdb
// refuses to run as root) the server runs as the system user "postgres", or
// "nobody", through runuser.
class PostgresCluster {
public:
    PostgresCluster() = default;
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster &) = delete;
    PostgresCluster &operator=(const PostgresCluster &) = delete;

    // Makes and starts the cluster. False, with the reason, when this machine
    // cannot (no PostgreSQL server programs, no Qt PostgreSQL driver, ...).
    bool start(QString *why);
    // Stops the server at once (its connections end), and starts it again on
    // the same port, as a restart of the database server does.
    bool stop(QString *why);
    bool resume(QString *why);
    // Adds an empty database; false when the server refuses.
    bool createDatabase(const QString &name, QString *why);
    // The connection text the demo server's --data takes for `database`.
    QString connection(const QString &database) const;
    // Runs `sql` on `database` and answers the first column of the first row.
    QVariant value(const QString &database, const QString &sql, QString *why) const;

private:
    bool run(const QString &program, const QStringList &arguments, QString *why) const;
    bool launch(QString *why);

    QTemporaryDir _folder;
    QString _programs;   // the folder of initdb, pg_ctl, postgres
    QString _systemUser; // empty when not root
    quint16 _port = 0;
    bool _running = false;
};

#pragma once

#include "middletier_global.h"

#include "dialect/sqlbackend.h"

#include <QString>

class QSqlDatabase;

// Where an account set lives, as the property string names it under "AcctDB": a SQLite file
// path, or a PostgreSQL database written as postgresql://user:password@host:port/dbname. A URI
// may add ?schema=NAME to keep the account set in one schema of a shared database (the test
// suites and several small companies on one server use that).
class LUMOMIDDLETIER_EXPORT AcctDbLocation
{
public:
    // Throws LumoError (MtError::BadAcctDb) for an empty text or a URI that is not usable.
    static AcctDbLocation parse(const QString &acctDb);

    SqlBackend backend() const { return m_backend; }
    bool isPostgres() const { return m_backend == SqlBackend::PostgreSQL; }

    // SQLite: the absolute file path.
    QString filePath() const { return m_filePath; }

    // PostgreSQL.
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    QString databaseName() const { return m_databaseName; }
    // Empty for the server's default search path.
    QString schema() const { return m_schema; }

    // Identifies the account set without the password: connection names and caches use it.
    QString key() const;
    // For messages: the file path, or the URI without the password.
    QString displayName() const;

    // Points a connection that is not open yet at this account set: the file, or the server,
    // database, user and password.
    void configure(QSqlDatabase &db) const;

private:
    SqlBackend m_backend = SqlBackend::SQLite;
    QString m_filePath;
    QString m_host;
    int m_port = 5432;
    QString m_userName;
    QString m_password;
    QString m_databaseName;
    QString m_schema;
};

#include "scratchaccountset.h"
#include "servicecalls.h"

#include "db/accountset.h"
#include "db/placetotals.h"
#include "db/schema.h"
#include "db/schemamanager.h"
#include "db/sqlrun.h"
#include "db/systemparameters.h"
#include "dialect/sqldialect.h"
#include "mterrors.h"
#include "script/catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;
using ServiceCalls::errorNumberOf;

namespace {

QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("unreadable");
}

QStringList lowered(QStringList names)
{
    for (QString &name : names)
        name = name.toLower();
    return names;
}

} // namespace

// The schema declaration, its DDL on both backends, migrations and account-set locations.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void declarationIsConsistent()
    {
        for (const TableDecl &table : Schema::tables()) {
            for (const ColumnDecl &column : table.columns) {
                // SQLite can add a NOT NULL column to existing rows only with a default.
                if (column.since > table.since && column.notNull)
                    QVERIFY2(!column.defaultValue.isEmpty(), qPrintable(table.name + QLatin1Char('.') + column.name));
            }
            for (const ForeignKeyDecl &fk : table.foreignKeys) {
                const ColumnDecl *own = table.column(fk.column);
                QVERIFY2(own && own->since == table.since, qPrintable(table.name + QLatin1Char('.') + fk.column));
                const TableDecl *target = Schema::table(fk.refTable);
                QVERIFY2(target && target->since <= table.since, qPrintable(fk.refTable));
                QVERIFY2(target->column(fk.refColumn), qPrintable(fk.refTable + QLatin1Char('.') + fk.refColumn));
            }
        }
    }

    void holdsEveryColumnTheScriptsWrite()
    {
        // The script executor writes these columns; an account set without one would refuse saves.
        const std::map<script::ColumnKind, QList<ColumnType>> accepted{
            {script::ColumnKind::Integer, {ColumnType::Integer, ColumnType::SmallInt, ColumnType::BigInt}},
            {script::ColumnKind::Real, {ColumnType::Real}},
            {script::ColumnKind::Text, {ColumnType::Text, ColumnType::LongText}},
            {script::ColumnKind::Date, {ColumnType::Date}}};
        for (const script::TableDef &written : script::catalogue::tables) {
            const TableDecl *table = Schema::table(QString::fromLatin1(written.name));
            QVERIFY2(table, written.name);
            for (const script::ColumnDef &column : written.columns) {
                const ColumnDecl *declared = table->column(QString::fromLatin1(column.name));
                const QString name = table->name + QLatin1Char('.') + QLatin1String(column.name);
                QVERIFY2(declared && accepted.at(column.kind).contains(declared->type), qPrintable(name));
            }
        }
    }

    void migratesFromVersionOne_data()
    {
        addBackends();
    }

    void migratesFromVersionOne()
    {
        QFETCH(QString, backend);
        REQUIRE_BACKEND(backend);
        ScratchAccountSet scratch(backend, ScratchAccountSet::Content::Nothing);
        scratch.createAtVersion(1);
        {
            // What an older program left behind, without the version-2 tables and columns.
            const AcctDbLocation location = AcctDbLocation::parse(scratch.acctDb());
            QSqlDatabase old = QSqlDatabase::addDatabase(SqlDialect::of(location.backend()).driverName(), u"v1"_s);
            location.configure(old);
            QVERIFY(old.open());
            const SqlDialect &dialect = SqlDialect::of(old);
            SqlRun::execAll(old, dialect.sessionSetup(location.schema()));
            QCOMPARE(SchemaManager(old, dialect).version(), 1);
            QVERIFY(!lowered(dialect.tableNames(old)).contains(u"t_auxclass"_s));
            QVERIFY(!lowered(dialect.columnNames(old, u"t_ICItem"_s)).contains(u"fauxclassid"_s));
            SqlRun::execAll(old, {u"INSERT INTO t_UnitGroup (FUnitGroupID, FNumber, FName) VALUES (7, '07', '旧组')"_s,
                                  u"INSERT INTO t_MeasureUnit (FMeasureUnitID, FUnitGroupID, FNumber, FName) "
                                  "VALUES (70, 7, '070', '旧单位')"_s,
                                  u"INSERT INTO t_ICItem (FItemID, FNumber, FName, FUnitGroupID, FUnitID) "
                                  "VALUES (5, 'OLD.1', '旧物料', 7, 70)"_s,
                                  u"INSERT INTO t_Stock (FItemID, FNumber, FName) VALUES (3, '03', '旧仓')"_s});
            // Balance rows from before the place totals: two lines of one item row, and another place.
            const QString line = u"INSERT INTO ICInvInitial (FBrNo, FPeriod, FStockID, FSPID, FItemID, "
                                 "FUnitID, FBatchNo, FAuxPropID, FAuxBegQty, FBegBal, FFieldCompose) "
                                 "VALUES ('0', 1, 3, ?, 5, 70, ?, 0, ?, ?, '')"_s;
            for (const QVariantList &values : {QVariantList{0, u"A"_s, 2.0, 20.5}, QVariantList{0, u"B"_s, 3.0, 30.25},
                                               QVariantList{4, QString(QLatin1String("")), 1.0, 9.0}})
                SqlRun::exec(old, line, values);
            old.close();
        }
        QSqlDatabase::removeDatabase(u"v1"_s);

        // Opening the older account set brings it up to date, every declared table and column, and
        // keeps its rows.
        const QSqlDatabase db = scratch.db();
        const SqlDialect &dialect = SqlDialect::of(db);
        QCOMPARE(SchemaManager(db, dialect).version(), Schema::CurrentVersion);
        const QStringList tables = lowered(dialect.tableNames(db));
        for (const TableDecl &table : Schema::tables()) {
            QVERIFY2(tables.contains(table.name.toLower()), qPrintable(table.name));
            const QStringList columns = lowered(dialect.columnNames(db, table.name));
            QCOMPARE(columns.size(), table.columns.size());
            for (const ColumnDecl &column : table.columns)
                QVERIFY2(columns.contains(column.name.toLower()), qPrintable(table.name + QLatin1Char('.') + column.name));
        }
        QCOMPARE(SqlRun::scalar(db, u"SELECT FName FROM t_ICItem WHERE FItemID=5"_s).toString(), u"旧物料"_s);
        QCOMPARE(SqlRun::scalar(db, u"SELECT FAuxClassID FROM t_ICItem WHERE FItemID=5"_s).toInt(), 0);
        QCOMPARE(SqlRun::scalar(db, u"SELECT count(*) FROM t_SystemProfile WHERE FKey='ShowFilterFormByInit'"_s).toInt(),
                 1);
        // The place totals of the rows already there are filled in by the upgrade.
        const auto totals = [&](int spId) {
            QSqlQuery query = SqlRun::exec(db, PlaceTotals::select(), {3, spId, 1});
            // Item rows, opening quantity, opening amount.
            return query.next()
                ? QList<double>{query.value(0).toDouble(), query.value(10).toDouble(), query.value(11).toDouble()}
                : QList<double>{};
        };
        QCOMPARE(totals(0), (QList<double>{1, 5.0, 50.75}));
        QCOMPARE(totals(4), (QList<double>{1, 1.0, 9.0}));
        // A second upgrade finds nothing to do.
        QCOMPARE(AccountSet::migrate(scratch.acctDb()), Schema::CurrentVersion);
    }

    void dialectStatementsRunOnTheBackend_data()
    {
        addBackends();
    }

    void dialectStatementsRunOnTheBackend()
    {
        QFETCH(QString, backend);
        REQUIRE_BACKEND(backend);
        ScratchAccountSet scratch(backend, ScratchAccountSet::Content::Created);
        const QSqlDatabase db = scratch.db();
        const SqlDialect &dialect = SqlDialect::of(db);
        const QString table = u"t_SystemProfile"_s;
        const QStringList columns{u"FCategory"_s, u"FKey"_s, u"FValue"_s, u"FDescription"_s};
        const QStringList key{u"FCategory"_s, u"FKey"_s};
        const QString valueSql = u"SELECT FValue FROM t_SystemProfile WHERE FCategory='T' AND FKey='K'"_s;
        // A new account set has one row per system parameter.
        QCOMPARE(SqlRun::scalar(db, u"SELECT count(*) FROM t_SystemProfile"_s).toInt(), int(SystemParameters::all().size()));

        SqlRun::exec(db, dialect.upsert(table, columns, key), {u"T"_s, u"K"_s, u"1"_s, u"新"_s});
        SqlRun::exec(db, dialect.upsert(table, columns, key), {u"T"_s, u"K"_s, u"2"_s, u"改"_s});
        QCOMPARE(SqlRun::scalar(db, valueSql).toString(), u"2"_s);
        SqlRun::exec(db, dialect.insertIgnore(table, columns), {u"T"_s, u"K"_s, u"3"_s, u"忽略"_s});
        QCOMPARE(SqlRun::scalar(db, valueSql).toString(), u"2"_s);
        QCOMPARE(SqlRun::scalar(db, u"SELECT count(*) FROM t_SystemProfile WHERE FCategory='T'"_s).toInt(), 1);

        const QString scale = dialect.isNull(u"NULL"_s, u"FScale"_s);
        QCOMPARE(SqlRun::scalar(db, u"SELECT %1 FROM t_Currency WHERE FCurrencyID=1"_s.arg(scale)).toInt(), 2);
        SqlRun::exec(db,
                     u"INSERT INTO t_TaskMutex (FTaskID, FComputerName, FProcessID, FStartTime) VALUES (1, 'PC', 1, ?)"_s,
                     {QDateTime(QDate(2024, 3, 5), QTime(23, 59, 58))});
        QCOMPARE(SqlRun::scalar(db, u"SELECT %1 FROM t_TaskMutex"_s.arg(dialect.dateText(u"FStartTime"_s))).toString(),
                 u"2024-03-05"_s);
    }

    void refusesWhatItCannotOpen()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"missing.db"_s);
        QCOMPARE(errorNumberOf([&] { AccountSet::open(missing); }), MtError::AcctDbNotFound);
        QVERIFY2(!QFile::exists(missing), "opening must not create an account set by accident");

        const QString stranger = dir.filePath(u"stranger.db"_s);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"stranger"_s);
            db.setDatabaseName(stranger);
            QVERIFY(db.open());
            SqlRun::exec(db, u"CREATE TABLE notes (x INTEGER)"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(u"stranger"_s);
        const QString empty = dir.filePath(u"empty.db"_s);
        QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
        // A refused file is left as it was (not switched to WAL, an empty one not made a
        // database), and without a connection left behind.
        QTest::failOnWarning(QRegularExpression(u"connection"_s));
        for (const QString &file : {stranger, empty}) {
            const QByteArray before = contents(file);
            QCOMPARE(errorNumberOf([&] { AccountSet::open(file); }), MtError::NotAnAccountSet);
            QCOMPARE(errorNumberOf([&] { AccountSet::migrate(file); }), MtError::NotAnAccountSet);
            QCOMPARE(contents(file), before);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"empty.db"_s, u"stranger.db"_s}));
        }
        QCOMPARE(errorNumberOf([&] { AccountSet::create(stranger); }), MtError::AcctDbExists);
        AccountSet::close(stranger);

        QCOMPARE(errorNumberOf([] { AccountSet::fromPropsString(u"UserName=a;UserID=1;"_s); }), MtError::NoAcctDb);

        // An account set of a newer program is left alone.
        ScratchAccountSet scratch(ScratchAccountSet::Sqlite, ScratchAccountSet::Content::Created);
        SqlRun::exec(scratch.db(), u"INSERT INTO t_SchemaVersion (FVersion, FAppliedAt) VALUES (?, ?)"_s,
                     {Schema::CurrentVersion + 1, u"2099-01-01"_s});
        AccountSet::close(scratch.acctDb());
        QCOMPARE(errorNumberOf([&] { AccountSet::open(scratch.acctDb()); }), MtError::SchemaTooNew);
    }

    void parsesLocations_data()
    {
        QTest::addColumn<QString>("acctDb");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QStringList>("parts"); // host, port, user, password, database, schema

        QTest::newRow("file") << "/data/账套/demo.db" << false << false << QStringList{};
        QTest::newRow("uri") << "postgresql://acct:s%3Bcret@db.example:6543/company" << false << true
                             << QStringList{u"db.example"_s, u"6543"_s, u"acct"_s, u"s;cret"_s, u"company"_s, u""_s};
        QTest::newRow("default port, schema") << "postgres://acct@localhost/company?schema=year_2024" << false << true
                                              << QStringList{u"localhost"_s, u"5432"_s, u"acct"_s, u""_s, u"company"_s,
                                                             u"year_2024"_s};
        for (const char *bad : {"  ", "postgresql://acct@localhost", "postgresql:///company",
                                "postgresql://acct@localhost/company?schema=x;drop%20table%20t",
                                "postgresql://acct@localhost/company?sslmode=disable"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << true << false << QStringList{};
    }

    void parsesLocations()
    {
        QFETCH(QString, acctDb);
        QFETCH(bool, refused);
        QFETCH(bool, postgres);
        QFETCH(QStringList, parts);
        if (refused) {
            QCOMPARE(errorNumberOf([&] { AcctDbLocation::parse(acctDb); }), MtError::BadAcctDb);
            return;
        }
        const AcctDbLocation location = AcctDbLocation::parse(acctDb);
        QCOMPARE(location.isPostgres(), postgres);
        if (!postgres) {
            QCOMPARE(location.filePath(), acctDb);
            return;
        }
        QCOMPARE((QStringList{location.host(), QString::number(location.port()), location.userName(), location.password(),
                              location.databaseName(), location.schema()}), parts);
        QVERIFY2(location.password().isEmpty() || !location.key().contains(location.password()),
                 "the password stays out of connection names");
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"

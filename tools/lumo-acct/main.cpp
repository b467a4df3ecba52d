#include "acctcommands.h"

#include "frame/automation/lumoerror.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString CreateCommand = QStringLiteral("create");
const QString MigrateCommand = QStringLiteral("migrate");
const QString DemoCommand = QStringLiteral("demo");
const QString InspectCommand = QStringLiteral("inspect");
const QString UsersCommand = QStringLiteral("users");

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumo-acct"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Account-set administration. PATH is a SQLite file or postgresql://user:password@host:port/dbname[?schema=NAME].\n"
        "\n"
        "Commands:\n"
        "  create   makes an empty account set at PATH (refused where one exists) with its\n"
        "           administrator, named by --admin\n"
        "  migrate  brings an account set made by an older version up to this one\n"
        "  demo     fills a new or empty account set at PATH with the demo company; --items and\n"
        "           --warehouses add generated volume\n"
        "  inspect  prints the account set's schema version, tables and row counts\n"
        "  users    prints the names of the users who may log in, one per line"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create | migrate | demo | inspect | users"));
    parser.addPositionalArgument(QStringLiteral("path"), QStringLiteral("the account set"));
    const QCommandLineOption itemsOption(QStringLiteral("items"), QStringLiteral("demo: generated items"),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption warehousesOption(QStringLiteral("warehouses"),
                                              QStringLiteral("demo: generated warehouses holding every generated item"),
                                              QStringLiteral("W"), QStringLiteral("0"));
    const QCommandLineOption adminOption(QStringLiteral("admin"), QStringLiteral("create: the administrator's user name"),
                                         QStringLiteral("NAME"), AcctCommands::DefaultAdministrator);
    parser.addOption(itemsOption);
    parser.addOption(warehousesOption);
    parser.addOption(adminOption);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << parser.helpText();
        return 2;
    }
    const QString command = args.at(0);
    const QString path = args.at(1);
    bool itemsOk = false;
    bool warehousesOk = false;
    const int items = parser.value(itemsOption).toInt(&itemsOk);
    const int warehouses = parser.value(warehousesOption).toInt(&warehousesOk);
    if (!itemsOk || !warehousesOk || items < 0 || warehouses < 0) {
        err << "--items and --warehouses take whole numbers of 0 or more.\n";
        return 2;
    }
    if (command != DemoCommand && (parser.isSet(itemsOption) || parser.isSet(warehousesOption))) {
        err << "--items and --warehouses belong to the demo command.\n";
        return 2;
    }
    if (command != CreateCommand && parser.isSet(adminOption)) {
        err << "--admin belongs to the create command.\n";
        return 2;
    }
    try {
        if (command == CreateCommand)
            AcctCommands::create(path, parser.value(adminOption), out);
        else if (command == MigrateCommand)
            AcctCommands::migrate(path, out);
        else if (command == DemoCommand)
            AcctCommands::demo(path, items, warehouses, out);
        else if (command == InspectCommand)
            AcctCommands::inspect(path, out);
        else if (command == UsersCommand)
            AcctCommands::users(path, out);
        else {
            err << "Unknown command: " << command << "\n" << parser.helpText();
            return 2;
        }
    } catch (const LumoError &error) {
        err << error.description() << "\n";
        return 1;
    }
    return 0;
}

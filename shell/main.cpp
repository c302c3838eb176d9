#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Marivelt"));
    w.show();
    return app.exec();
}

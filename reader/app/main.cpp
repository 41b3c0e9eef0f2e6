#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velnora"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("Velnora2"));
    window.setWindowTitle(QStringLiteral("Velnora"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}

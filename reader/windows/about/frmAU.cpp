#include "frmAU.h"

#include "ColourTheme.h"
#include "NamedWidgets.h"
#include "WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

QLabel *centred(QWidget *parent, const QString &name, const QString &text, bool bold = false)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

frmAU::frmAU(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAU"));
    setWindowTitle(QStringLiteral("About us"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(centred(this, QStringLiteral("Label1"),
                              QStringLiteral("A study program for the Final Testament\n"
                                             "The Quran in English translation"),
                              true));
    layout->addWidget(centred(this, QStringLiteral("Label2"),
                              QStringLiteral("Demonstration edition of the translation\n"
                                             "Translated text supplied with the installation\n"
                                             "Published with the permission of its publisher\n"
                                             "All rights to the translation reserved")));
    layout->addWidget(centred(this, QStringLiteral("Label3"), QStringLiteral("Velnora 1.0"), true));
    layout->addWidget(centred(this, QStringLiteral("Label4"),
                              QStringLiteral("Copyright \u00A9 the Velnora developers")));
    layout->addWidget(centred(this, QStringLiteral("Label5"),
                              QStringLiteral("All rights in this program are reserved by its "
                                             "makers. It may be copied and given away unchanged, "
                                             "free of charge.")));
    auto *addresses = new QHBoxLayout;
    addresses->addWidget(centred(this, QStringLiteral("Label6"),
                                 QStringLiteral("Velnora\nPost Box 19\nSpringfield")));
    addresses->addWidget(centred(this, QStringLiteral("Label7"),
                                 QStringLiteral("Velnora Europe\nMarket Street 114\n1914 "
                                                "Riverton\nNorthland")));
    layout->addLayout(addresses);
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &frmAU::reject);
    setMinimumWidth(460);
    backprocess(this);
}

void frmAU::reject()
{
    hide();
    focusCurrentMainWindow();
}

} // namespace velnora

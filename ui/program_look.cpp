// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_look.hpp"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

void installProgramLook()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Read as the PNG it is: a resource without an extension would have
    // every image plug-in loaded to find out.
    const QImage icon(QStringLiteral(":/icons/MAINICON"), "PNG");
    if (icon.isNull())
        return;
    // With each size drawn for it, so that a screen scaled up shows the
    // icon from a bitmap of its density rather than the 32 one enlarged;
    // each read only when a window system asks for its size.
    QIcon sizes(QPixmap::fromImage(icon));
    for (QDirIterator it(QStringLiteral(":/icons/sizes"), QDir::Files); it.hasNext();) {
        const QString path = it.next();
        const int side = QFileInfo(path).baseName().toInt();
        if (side > 0)
            sizes.addFile(path, QSize(side, side));
    }
    QApplication::setWindowIcon(sizes);
}

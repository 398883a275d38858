// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_problems.hpp"

#include <QStringList>
#include <cerrno>
#include <cstring>

#include "ui/pattern_texts.hpp"

QString FileProblems::reason(int error)
{
    // The reasons a file on a desktop fails for; glibc's own words for
    // them, but in each language the interface speaks.
    const struct {
        int error;
        const char* said;
    } known[] = {
        {EACCES, QT_TR_NOOP("permission refusée")},
        {EPERM, QT_TR_NOOP("opération non permise")},
        {EROFS, QT_TR_NOOP("système de fichiers en lecture seule")},
        {ENOSPC, QT_TR_NOOP("plus de place sur le disque")},
        {EDQUOT, QT_TR_NOOP("quota de disque dépassé")},
        {ENOENT, QT_TR_NOOP("aucun fichier ou dossier de ce nom")},
        {ENOTDIR, QT_TR_NOOP("une partie du chemin n'est pas un dossier")},
        {EISDIR, QT_TR_NOOP("c'est un dossier")},
        {EEXIST, QT_TR_NOOP("le fichier existe déjà")},
        {ELOOP, QT_TR_NOOP("trop de liens symboliques")},
        {ENAMETOOLONG, QT_TR_NOOP("nom de fichier trop long")},
        {EFBIG, QT_TR_NOOP("fichier trop gros")},
        {EIO, QT_TR_NOOP("erreur d'entrée-sortie")},
        {EBUSY, QT_TR_NOOP("périphérique occupé")},
        {ETXTBSY, QT_TR_NOOP("fichier en cours d'exécution")},
        {EMFILE, QT_TR_NOOP("trop de fichiers ouverts")},
        {ENFILE, QT_TR_NOOP("trop de fichiers ouverts dans le système")},
        {ENOMEM, QT_TR_NOOP("mémoire insuffisante")},
        {ENXIO, QT_TR_NOOP("aucun périphérique à cette adresse")},
        {ENODEV, QT_TR_NOOP("aucun périphérique de ce type")},
        {EINVAL, QT_TR_NOOP("argument non valable")},
    };
    for (const auto& k : known)
        if (k.error == error)
            return tr(k.said);
    // The system's own text, in whatever language its locale gives it.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString FileProblems::failure(const pattern::FileFailure& failure)
{
    using Step = pattern::FileFailure::Step;
    const QString path = PatternTexts::shownPath(QString::fromStdString(failure.path));
    const QString why = reason(failure.error);
    switch (failure.step) {
    case Step::none:
        return {};
    case Step::noName:
        return tr("aucun nom de fichier donné");
    case Step::lookAt:
        return tr("impossible d'examiner %1\u202F: %2").arg(path, why);
    case Step::linkLoop:
        return tr("%1 est une boucle de liens symboliques").arg(path);
    case Step::device:
        return tr("%1 est un disque ou un périphérique, pas un fichier").arg(path);
    case Step::folder:
        return tr("%1 est un dossier, pas un fichier").arg(path);
    case Step::readOnly:
        return tr("%1 est en lecture seule\u202F: il reste tel qu'il était").arg(path);
    case Step::open:
        return tr("impossible d'ouvrir %1\u202F: %2").arg(path, why);
    case Step::createIn:
        return tr("impossible de créer un fichier dans %1\u202F: %2").arg(path, why);
    case Step::setPermissions:
        return tr("impossible de fixer les permissions de %1\u202F: %2").arg(path, why);
    case Step::write:
        return tr("impossible d'écrire %1\u202F: %2").arg(path, why);
    case Step::replace:
        return tr("impossible de remplacer %1\u202F: %2").arg(path, why);
    case Step::read:
        return tr("impossible de lire %1\u202F: %2").arg(path, why);
    case Step::pipe:
        return tr("%1 n'est pas un fichier ordinaire mais un tube\u202F: seul un fichier se lit ici")
            .arg(path);
    case Step::notRegular:
        return tr("%1 n'est pas un fichier ordinaire").arg(path);
    case Step::noReader:
        return tr("aucun programme ne lit %1 : rien n'a été écrit").arg(path);
    case Step::writeStalled:
        return tr("%1 ne prend plus de données : l'écriture est abandonnée").arg(path);
    case Step::readStalled:
        return tr("rien n'est venu de %1 à temps : la lecture est abandonnée").arg(path);
    }
    return {};
}

QString FileProblems::note(const QString& path, const pattern::WriteNote& note)
{
    using Owner = pattern::WriteNote::Owner;
    QStringList said;
    switch (note.owner) {
    case Owner::kept:
        break;
    case Owner::ownerAndGroupLost:
        said << tr("son propriétaire et son groupe n'ont pu être conservés\u202F: %1")
                    .arg(reason(note.ownerError));
        break;
    case Owner::groupLost:
        said << tr("son groupe n'a pu être conservé (seul un membre du groupe le peut)");
        break;
    case Owner::nowYours:
        said << tr("il vous appartient désormais, et non plus à son ancien propriétaire");
        break;
    case Owner::nowYoursGroupLost:
        said << tr(
            "il vous appartient désormais, et non plus à son ancien propriétaire, et son groupe n'a pu "
            "être conservé (seul un membre du groupe le peut)");
        break;
    }
    if (note.flushError != 0)
        said << tr("son dossier n'a pu être écrit sur le disque\u202F: %1").arg(reason(note.flushError));
    if (said.isEmpty())
        return {};
    const QString both = said.size() == 1 ? said.constFirst() : tr("%1\u202F; %2").arg(said[0], said[1]);
    return tr("%1 a été écrit, mais %2.").arg(PatternTexts::shownPath(path), both);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/system_error_text.h"

#include <cerrno>

namespace plumora {

// Turns an operating-system error into a short French phrase. An errno value is first wrapped as a
// generic-category code by errno_text, then goes through the same switch as a std::error_code.
// Common errors get a phrase of their own; the others come out as a number, so the result is never
// empty.
std::string system_error_text(const std::error_code& error) {
    // Another category numbers its errors in its own way, so its 2 need not mean ENOENT: the value
    // is shown without being matched to errno names.
    if (error.category() != std::system_category() && error.category() != std::generic_category())
        return "erreur n° " + std::to_string(error.value());
    switch (error.value()) {
    case EACCES:
    case EPERM: return "accès refusé";
    case ENOENT: return "fichier ou dossier introuvable";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EEXIST: return "un élément de ce nom existe déjà";
    case ENOSPC: return "disque plein";
#ifdef EDQUOT
    case EDQUOT: return "quota de disque dépassé";
#endif
    case EROFS: return "support en lecture seule";
    case ENAMETOOLONG: return "nom trop long";
    case EIO: return "erreur d'entrée-sortie du disque";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOMEM: return "mémoire insuffisante";
    case ENOTEMPTY: return "le dossier n'est pas vide";
    case EBUSY: return "ressource occupée";
    case ELOOP: return "trop de liens symboliques";
    case EXDEV: return "déplacement impossible d'un disque à l'autre";
    case EFBIG: return "fichier trop grand";
    // The system's own wording is English: the number is what a helper can look up.
    default: return "erreur système n° " + std::to_string(error.value());
    }
}

std::string errno_text(int number) {
    return system_error_text(std::error_code(number, std::generic_category()));
}

}  // namespace plumora

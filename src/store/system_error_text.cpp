#include "store/system_error_text.h"

#include <cerrno>

namespace plumora {

std::string system_error_text(const std::error_code& error) {
    if (error.category() != std::system_category() && error.category() != std::generic_category())
        return error.message();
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
        default: return "erreur système n° " + std::to_string(error.value()) + " (" + error.message() + ")";
    }
}

}  // namespace plumora

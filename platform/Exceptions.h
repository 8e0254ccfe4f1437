#pragma once
// Errors raised by the layer. A handler never catches them: the place that
// dispatched the event does (see TApplication::HandleException).

#include "Handlers.h"

#include <QString>
#include <exception>

// An error carries the place in the sources that raised it, so that the code
// window can lead from the error to the function that refused. The place is
// the one the compiler saw where the error was made, as for a binding.
class Exception : public std::exception {
public:
    explicit Exception(QString message, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : message_(std::move(message)), raisedAt_{file, line}
    {}
    Exception(QString message, TSourcePlace raisedAt) : message_(std::move(message)), raisedAt_(raisedAt) {}
    const QString& Message() const { return message_; }
    TSourcePlace RaisedAt() const { return raisedAt_; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override;

private:
    QString message_;
    TSourcePlace raisedAt_;
    mutable QByteArray utf8_;
};

#define TABLORAMA_EXCEPTION(Name, Base)                                      \
    class Name : public Base {                                               \
    public:                                                                  \
        using Base::Base;                                                    \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

TABLORAMA_EXCEPTION(EListError, Exception)
TABLORAMA_EXCEPTION(EInvalidOperation, Exception)
TABLORAMA_EXCEPTION(EFOpenError, Exception)
TABLORAMA_EXCEPTION(EOutOfResources, Exception)
TABLORAMA_EXCEPTION(EConvertError, Exception)
TABLORAMA_EXCEPTION(EResNotFound, Exception)

// The layer's French messages, the only texts it owns.
namespace ResourceStrings {
inline const QString SListIndexError = QStringLiteral("Indice de liste hors limites (%1)");
inline const QString SFOpenError = QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2");
inline const QString SNotRegularFile = QStringLiteral("Ce n'est pas un fichier ordinaire");
inline const QString SMemoTooLarge = QStringLiteral("Le texte dépasse la capacité du mémo");
inline const QString SDateEncodeError = QStringLiteral("Argument incorrect pour l'encodage de date");
inline const QString SCannotShowModal = QStringLiteral("Impossible de rendre modale une fenêtre visible");
inline const QString SApplicationError = QStringLiteral("Erreur d'application");
}  // namespace ResourceStrings

// A list's index out of range: the error names the function that called this
// one, which is where the index was refused.
[[noreturn]] void RaiseListIndexError(int index, const char* file = __builtin_FILE(), int line = __builtin_LINE());

#pragma once
// The one base of the program's exceptions. The message is the program's own (Turkish) text.
#include <QString>
#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), fMessage(message) {}
    const QString& message() const noexcept { return fMessage; }

private:
    QString fMessage;
};

// A value that cannot be converted to the kind asked for (text that is no number, and the like).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An operation that a Variant of this kind does not support, or a cast it cannot make.
class EVariantError : public Exception {
public:
    using Exception::Exception;
};

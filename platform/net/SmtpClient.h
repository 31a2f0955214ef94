#pragma once
// Sending one e-mail over SMTP on libcurl: smtp:// with STARTTLS required, smtps://, or plain
// smtp:// for a local relay. A user name and password are only ever sent over TLS; the password
// never appears in an address, a log or an error text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace net {

struct SmtpSettings {
    enum class Security { None, StartTls, Tls };
    QString Host;
    int Port = 587;
    Security Mode = Security::StartTls;
    QString User;
    QByteArray Password; // in the clear only for the send; the caller opens it from the secret store
    QString From;
    int TimeoutSeconds = 60;
};

struct SmtpAttachment {
    QString FileName; // as the receiver sees it
    QByteArray Content;
};

struct SmtpMessage {
    QString Subject;
    QString Body; // plain text
    QStringList To;
    QList<SmtpAttachment> Attachments;
};

// The MIME text of the message (UTF-8 subject and body, attachments in base64).
QByteArray smtpMimeText(const SmtpMessage& message, const QString& from);

// Sends the message; false with a Turkish reason (server answer or connection fault).
bool smtpSend(const SmtpSettings& settings, const SmtpMessage& message, QString* error);

} // namespace net

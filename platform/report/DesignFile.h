#pragma once
// The design file: the whole object model of a report as XML of our own. Reading never runs
// anything from the file; a file that is not well-formed or names an unknown object is refused.
#include <QByteArray>
#include <QString>

namespace report {

class Report;

namespace DesignFile {

QByteArray write(const Report& report);
// Reads into `report` (expected empty); false with a Turkish message on any fault.
bool read(const QByteArray& xml, Report& report, QString* error);

} // namespace DesignFile
} // namespace report

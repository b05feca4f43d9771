// bench_table FIGURES.txt REPORT.json...: prints figure, median, floor and ratio for every line
// of FIGURES.txt ("figure; program/benchmark; floor"), where the floor is another benchmark of
// the same run or a goal ("goal 100ms"). A line "memory; program/A; program/B" compares the
// peak_kib counters of two benchmarks instead.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

struct Result {
    double seconds = -1;
    double peakKib = -1;
};

double toSeconds(double value, const QString& unit)
{
    if (unit == "ns")
        return value * 1e-9;
    if (unit == "us")
        return value * 1e-6;
    if (unit == "ms")
        return value * 1e-3;
    return value;
}

QString formatTime(double seconds)
{
    if (seconds < 0)
        return "-";
    if (seconds < 1e-3)
        return QString::number(seconds * 1e6, 'f', 1) + " us";
    if (seconds < 1)
        return QString::number(seconds * 1e3, 'f', 2) + " ms";
    return QString::number(seconds, 'f', 3) + " s";
}

// program name -> benchmark name -> median
QMap<QString, QMap<QString, Result>> readReports(int argc, char** argv)
{
    QMap<QString, QMap<QString, Result>> all;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString program = QFileInfo(file).completeBaseName();
        const QJsonArray runs = QJsonDocument::fromJson(file.readAll()).object()["benchmarks"].toArray();
        for (const QJsonValue& v : runs) {
            const QJsonObject run = v.toObject();
            const bool median = run["aggregate_name"].toString() == "median";
            const bool single = run["run_type"].toString() == "iteration" && run["repetitions"].toInt(1) <= 1;
            if (!median && !single)
                continue;
            const QString name = run["run_name"].toString();
            Result& r = all[program][name];
            r.seconds = toSeconds(run["real_time"].toDouble(), run["time_unit"].toString());
            if (run.contains("peak_kib"))
                r.peakKib = run["peak_kib"].toDouble();
        }
    }
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIGURES.txt REPORT.json...\n", argv[0]);
        return 2;
    }
    const auto reports = readReports(argc, argv);
    auto find = [&](const QString& ref) -> Result {
        const QString program = ref.section('/', 0, 0);
        const QString name = ref.section('/', 1);
        return reports.value(program).value(name);
    };

    QFile figures(QString::fromLocal8Bit(argv[1]));
    if (!figures.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QTextStream out(stdout);
    out << QString("%1 | %2 | %3 | %4\n")
               .arg("figure", -44)
               .arg("median", 12)
               .arg("floor", 12)
               .arg("ratio", 8);
    out << QString(44, '-') << "-|-" << QString(12, '-') << "-|-" << QString(12, '-') << "-|-"
        << QString(8, '-') << "\n";
    const QRegularExpression goal("^goal\\s+([0-9.]+)\\s*(ns|us|ms|s)$");
    while (!figures.atEnd()) {
        const QString line = QString::fromUtf8(figures.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList parts = line.split(';');
        if (parts.size() != 3)
            continue;
        const QString figure = parts[0].trimmed();
        const Result measured = find(parts[1].trimmed());
        QString median;
        QString floorText;
        double ratio = -1;
        if (figure.startsWith("peak memory")) {
            const Result base = find(parts[2].trimmed());
            median = QString::number(measured.peakKib / 1024, 'f', 1) + " MiB";
            floorText = QString::number(base.peakKib / 1024, 'f', 1) + " MiB";
            out << QString("%1 | %2 | %3 | %4\n")
                       .arg(figure, -44)
                       .arg(median, 12)
                       .arg(floorText, 12)
                       .arg("+" + QString::number((measured.peakKib - base.peakKib) / 1024, 'f', 1) + " MiB",
                            8);
            continue;
        }
        double floorSeconds = -1;
        const auto match = goal.match(parts[2].trimmed());
        if (match.hasMatch()) {
            floorSeconds = toSeconds(match.captured(1).toDouble(), match.captured(2));
            floorText = "goal " + formatTime(floorSeconds);
        } else {
            floorSeconds = find(parts[2].trimmed()).seconds;
            floorText = formatTime(floorSeconds);
        }
        median = formatTime(measured.seconds);
        if (measured.seconds >= 0 && floorSeconds > 0)
            ratio = measured.seconds / floorSeconds;
        out << QString("%1 | %2 | %3 | %4\n")
                   .arg(figure, -44)
                   .arg(median, 12)
                   .arg(floorText, 12)
                   .arg(ratio < 0 ? QString("-") : QString::number(ratio, 'f', ratio < 0.1 ? 4 : 2) + "x", 8);
    }
    return 0;
}

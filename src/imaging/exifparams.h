#pragma once

#include <QString>
#include <QVector>

// The header and EXIF fields of one file, read without decoding pixels. Numbers missing from the file
// are -1; texts missing are empty. The "...Text" fields are the usual display forms ("1/200", "F2.8",
// 51° 30' 26.46" N) that the EXIF tag table shows as they are.
struct TExifParams
{
    bool HasExif = false;
    int Width = 0;
    int Height = 0;

    QString ImageDescription, UserComment, Make, Model, Artist, Copyright, Software;
    QString DateTime, DateTimeOriginal, DateTimeDigitized; // "yyyy:mm:dd hh:nn:ss" as stored
    double XResolution = -1, YResolution = -1;
    int ResolutionUnit = -1;
    int Orientation = -1;
    double ExposureTime = -1, ShutterSpeedValue = -1, FNumber = -1, ApertureValue = -1, MaxApertureValue = -1;
    int ExposureProgram = -1;
    int IsoSpeed = -1;
    double DigitalZoomRatio = -1;
    int SceneCaptureType = -1, MeteringMode = -1, LightSource = -1, Flash = -1;
    double FocalLength = -1;
    int FocalLengthIn35mmFilm = -1;
    int ColorSpace = -1, SensingMethod = -1, SceneType = -1, YCbCrPositioning = -1;
    double BrightnessValue = -1000, ExposureBiasValue = -1000, Gamma = -1, ExposureIndex = -1;
    int ExposureMode = -1, WhiteBalance = -1, GainControl = -1, Contrast = -1, Saturation = -1, Sharpness = -1;
    double FocalPlaneXResolution = -1;
    int FocalPlaneResolutionUnit = -1;
    int FileSource = -1, SubjectDistanceRange = -1;
    double SubjectDistance = -1;
    QVector<int> SubjectArea;
    int SubjectLocationX = -1, SubjectLocationY = -1;
    QString LensMake, LensModel, LensSerialNumber, CameraOwnerName, BodySerialNumber;

    double GpsLatitude = 0, GpsLongitude = 0; // signed degrees, valid when the texts are not empty
    double GpsAltitude = 0;
    int GpsAltitudeRef = -1;
    double GpsImgDirection = 0, GpsTrack = 0, GpsSpeed = 0;
    QString GpsImgDirectionRef, GpsTrackRef, GpsSpeedRef;
    QString GpsDateStamp;
    double GpsHour = 0, GpsMinute = 0, GpsSecond = 0;
    QString GpsSatellites, GpsVersion;

    QString XPTitle, XPComment, XPAuthor, XPKeywords, XPSubject;
    int Rating = -1;
    QString RelatedSoundFile, FlashPixVersion, ExifVersion, InteropVersion;

    QString ResolutionText, ExposureTimeText, ShutterSpeedText, FNumberText, ApertureText, MaxApertureText;
    QString LatitudeText, LongitudeText;
};

// Reads the header and metadata of a file (exiv2; HEIF and AVIF through libheif). Never throws; a file
// that cannot be read gives HasExif false and zero dimensions.
TExifParams ReadExifParams(const QString& path);
// The same where the file's name (for its extension) differs from the path it is read from.
TExifParams ReadExifParams(const QString& path, const QString& fileName);

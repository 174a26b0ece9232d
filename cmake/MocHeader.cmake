# cmake -DMOC=<moc> -DHEADER=<header> -DOUTPUT=<file> -P MocHeader.cmake: moc's output for a header that declares a
# class of Qt's, an empty file for any other, so the build does not print moc's note for each header without one.
file(STRINGS ${HEADER} qt_classes REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)(_EXPORT\\(.*\\))?[ \t]*$" LIMIT_COUNT 1)
if(qt_classes)
    execute_process(COMMAND ${MOC} ${HEADER} -o ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
else()
    file(WRITE ${OUTPUT} "")
endif()

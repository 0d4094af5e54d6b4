# Finds one JDK, so that the compiler, the runtime and jni.h belong together. Debian's JDK 17 is
# preferred; -DKICKORA_JDK=DIR names another.
find_program(javac_on_path javac NO_CACHE)
if(javac_on_path)
    file(REAL_PATH ${javac_on_path} javac_on_path)
    cmake_path(GET javac_on_path PARENT_PATH jdk_bin)
endif()
file(GLOB debian_jdks /usr/lib/jvm/java-17-openjdk-*)
find_path(KICKORA_JDK include/jni.h HINTS ${debian_jdks} ENV JAVA_HOME ${jdk_bin}/..
          NO_DEFAULT_PATH REQUIRED)

set(KICKORA_JNI_INCLUDE_DIRS ${KICKORA_JDK}/include ${KICKORA_JDK}/include/linux)
set(JAVA_HOME ${KICKORA_JDK})
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

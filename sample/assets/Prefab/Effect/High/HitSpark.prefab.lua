-- A hit at the device's best quality.
return (require "effects").sparks("HitSpark", 60, "Mat/Effect/Spark.mat", true)
